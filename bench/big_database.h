#pragma once
// The database the scale benchmarks run on: 100,000 persons, 1,000 paging
// companies and 500 groups of 50 members, built once per process in a
// temporary program folder; and an empty one beside it for comparison.
#include <filesystem>
#include <string>
#include <vector>

namespace tv::bench {

constexpr int kPersons = 100000;
constexpr int kCompanies = 1000;
constexpr int kGroups = 500;
constexpr int kMembers = 50;
constexpr int kTreeItems = kGroups * (1 + 3 * kMembers);

std::string companyName(int c);
std::string modemNumber(int c);
// Person p works for company p % kCompanies; names come in numeric order,
// which is not the lists' alphabetical order.
std::string personName(int p);
// The group table of group g (it holds the persons g + m * kCompanies).
std::string groupTable(int g);

// Program folders holding quenlo1.mdb (no modem.cfg, no lang.dat).
const std::filesystem::path& bigProgramFolder();
const std::filesystem::path& emptyProgramFolder();

// Resident memory of this process in KiB (VmRSS), 0 when unknown.
long residentKiB();

// Index of the first entry equal to `text`, or -1.
int indexOf(const std::vector<std::string>& items, const std::string& text);

}  // namespace tv::bench

namespace tv::setup {
class SetupWindow;
}

namespace tv::bench {

// On the persons tab: New, a name "Bench <n>", a unit number and the first
// company, Save (its box answered by the runtime).
void saveNewPerson(setup::SetupWindow& w, int n);
// On the persons tab: the first stored person (a member of the first group)
// shown, Edit, unit number "9<n>", Save (its box answered by the runtime):
// their row in the group is rewritten and the tree rebuilt.
void editFirstPerson(setup::SetupWindow& w, int n);

}  // namespace tv::bench
