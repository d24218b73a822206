// Any bytes as the resource-list file (.rsc), read in place of the lists or (input
// starting with 'A') added to two lists already held: the lists stay within their
// limits with distinct names, and writing them and reading the file back gives
// the same lists, whose file written again is the same bytes.
#include "FuzzSupport.h"

#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "app/Values.h"
#include "costs/ResourceList.h"
#include "platform/FakeServices.h"
#include "windowmodels/Forms.h"
#include "platform/TextFiles.h"
#include "store/Workspace.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace tw;
using fuzz::Require;

ResourceRecord Entry(const char* name, float quantity, int32_t units)
{
    ResourceRecord entry;
    entry.Name = name;
    entry.Quantity = quantity;
    entry.Cost.Units = units;
    return entry;
}

// The lists before an added file: two resources and one expenditure.
void HoldTwoLists()
{
    g_ResourceCount = 2;
    g_Resources[1] = Entry("Crane", 1, 1200);
    g_Resources[2] = Entry("Carpenter", 4, 25);
    g_ExpenditureCount = 1;
    g_CommonExpenditures[1] = Entry("Concrete", 1, 80);
}

// An entry as the file keeps it: the availability as its number text.
struct KeptEntry {
    std::string name, quantity;
    int32_t units;
    int16_t cents;
    bool operator==(const KeptEntry&) const = default;
};

std::vector<KeptEntry> Kept(const std::vector<ResourceRecord>& list, int count, int max)
{
    Require(count >= 0 && count <= max);
    std::vector<KeptEntry> kept;
    std::set<std::string> names;
    for (int i = 1; i <= count; ++i) {
        const ResourceRecord& entry = list[static_cast<size_t>(i)];
        Require(entry.Name.size() <= kResourceNameWidth && names.insert(Trim(entry.Name)).second);
        kept.push_back({Trim(entry.Name), StrSingle(entry.Quantity), entry.Cost.Units, entry.Cost.Cents});
    }
    return kept;
}

std::string Bytes(const std::string& path)
{
    std::string bytes;
    Require(ReadWholeFile(path, bytes));
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = fuzz::PrepareProgramFolder("resourcelist");
    (void)prepared;
    fuzz::StartInput();
    const std::string input = ProgramPath("input.rsc"), saved = ProgramPath("saved.rsc");
    fuzz::WriteInputFile(input, data, size);
    const bool append = size > 0 && data[0] == 'A';
    g_ResourceCount = g_ExpenditureCount = 0;
    if (append) HoldTwoLists();
    LoadResourceFile(input, append ? -1 : 0);
    const auto resources = Kept(g_Resources, g_ResourceCount, g_MaxResources);
    const auto expenditures = Kept(g_CommonExpenditures, g_ExpenditureCount, g_MaxExpenditures);
    Require(WriteResourceFile(saved).empty());
    const std::string written = Bytes(saved);
    LoadResourceFile(saved, 0);
    Require(Kept(g_Resources, g_ResourceCount, g_MaxResources) == resources);
    Require(Kept(g_CommonExpenditures, g_ExpenditureCount, g_MaxExpenditures) == expenditures);
    Require(WriteResourceFile(saved).empty());
    Require(Bytes(saved) == written);
    return 0;
}
