#pragma once
// What `fake_modem --seed` adds to a program folder for a first page through
// the fake modem: a modem.cfg for port 2 (where the fake modem's com2 link
// is), the paging company Skytel (5551234, password SECRET, the fake
// terminal's) and the person Ana (unit 1234). Only what is missing is added:
// a modem.cfg, a company or a person already there is the user's, and is
// kept. Returns a line for each thing, saying what was seeded or kept and,
// for what was kept but will not reach the fake terminal, what to change.
#include <filesystem>
#include <string>
#include <vector>

namespace tv::test {

std::vector<std::string> seedForFakeModem(const std::filesystem::path& folder);

}  // namespace tv::test
