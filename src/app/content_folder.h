#pragma once

#include <string>

/// `chosen` if it is not empty. Otherwise the content that was installed with the program, or else that of the source
/// tree it was built from. Throws when the folder holds no content.
std::string FindContentFolder(const std::string& chosen);
