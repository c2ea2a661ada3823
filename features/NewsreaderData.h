#pragma once
// The records behind the newsreader's two trees.
#include <QString>

// One group of the group tree.
struct TServerData {
    QString Group;
    QString Count;
    QString Status;
};

// One article of the article tree.
struct TTreeData {
    QString Subject;
    QString From;
    QString Date;
    QString Bytes;
    QString Number;
    QString MessageId;
    QString References;
};
