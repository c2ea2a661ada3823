#pragma once
// Article workers that write as a user without rights of their own: as root a folder's mode
// would not keep them out, so a test of a cache folder the program may not write needs them.
#include "engine/EngineServices.h"

#include <QString>

#include <functional>
#include <sys/fsuid.h>
#include <thread>

inline void RunArticleWorkersAsNobody(TEngineServices& services)
{
    services.SetEngineThreadFactory([](const QString& kind, std::function<void()> body) {
        std::thread([kind, body = std::move(body)] {
            if (kind == QLatin1String("TDownloadThread"))
                ::setfsuid(65534);
            body();
        }).detach();
    });
}
