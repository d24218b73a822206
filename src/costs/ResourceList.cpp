#include "costs/ResourceList.h"

namespace tw {

std::vector<ResourceRecord> g_Resources;
std::vector<ResourceRecord> g_CommonExpenditures;
int16_t g_ResourceCount = 0, g_ExpenditureCount = 0;
int g_MaxResources = 100, g_MaxExpenditures = 100, g_MaxResourcesPerTask = 100, g_MaxExpendituresPerTask = 100;

void LoadResourceFile(const std::string&, int16_t) {}
void SaveResourceFile(const std::string&) {}
void ComputeAllResourceLoads() {}

}  // namespace tw
