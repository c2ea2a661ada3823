// The news-server password store in a process of its own, so that a test can give it the D-Bus
// session it is to meet (the Secret Service connection is made once per process):
//   secret_peer protect <password>   prints the list cell
//   secret_peer unprotect <cell>     prints the password
//   secret_peer forget <cell>
// Text in and out is UTF-8.
#include "shell/NewsServerPasswords.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    TKeychainSecrets keychain;
    TNewsServerPasswords passwords(&keychain);
    QString out;
    if (args[1] == QLatin1String("protect"))
        out = passwords.Protect(args[2]);
    else if (args[1] == QLatin1String("unprotect"))
        out = passwords.Unprotect(args[2]);
    else if (args[1] == QLatin1String("forget"))
        passwords.Forget(args[2]);
    else
        return 2;
    std::fputs(out.toUtf8().constData(), stdout);
    return 0;
}
