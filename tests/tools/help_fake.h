#pragma once
// A help system that records each request and answers what the test says.
#include <vector>

#include "platform/help/help_system.h"

namespace tv::test {

class FakeHelpSystem : public help::HelpSystem {
public:
    help::HelpResult request(const help::HelpRequest& request) override {
        requests.push_back(request);
        return answer;
    }
    std::vector<help::HelpRequest> requests;
    help::HelpResult answer = help::HelpResult::Done;
};

}  // namespace tv::test
