#pragma once
// A session control for tests: records every request and answers with Accept.
#include "platform/SessionControl.h"

#include <utility>
#include <vector>

class TFakeSessionControl : public ISessionControl
{
public:
    bool Accept = true;
    std::vector<std::pair<SessionAction, bool>> Requests;

    bool Perform(SessionAction action, bool force) override
    {
        Requests.emplace_back(action, force);
        return Accept;
    }
};
