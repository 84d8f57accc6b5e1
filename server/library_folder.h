// Where the library lives (its data files sit beside it) and the lock that serialises requests.
#pragma once

#include <mutex>
#include <string>

namespace server {

// Full path of the file that holds this code (the shared object, or the program that links it).
std::string LibraryPath();
// Folder of the library file with its trailing "/"; see SetLibraryFolder.
std::string LibraryFolder();
// Makes LibraryFolder answer folder (with a trailing "/" added when missing); an empty
// folder goes back to the folder of the library file. For programs that link the server code.
void SetLibraryFolder(const std::string& folder);
// Grows by one at each SetLibraryFolder, so that a path built from LibraryFolder can be kept
// until the folder is set again.
unsigned LibraryFolderGeneration();

// The one process-wide lock around every request that reaches shared state; recursive, so
// a callback on the same thread (a morphology server calling back) does not deadlock.
std::recursive_mutex& ServerLock();

}  // namespace server
