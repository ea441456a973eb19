// A class's assigned lessons, fetched into the data folder after each round of the sync with
// the class server, on the sync's thread, so that the lesson window finds them when it opens.
#pragma once

#include <filesystem>

class CClassSync;

void FetchAssignmentsAfterEachSync(CClassSync& sync, const std::filesystem::path& dataFolder);
