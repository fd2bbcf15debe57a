#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The player's files. Failures throw std::system_error, whose message names the file.
namespace Files {

/// Where the current world keeps saves and preferences. Until one is set, it is a temporary folder that goes with the
/// world, so nothing reaches a player's saves by accident.
const std::string& SaveFolder();
/// The folder is made by the first write.
void SetSaveFolder(std::string folder);
/// `$XDG_DATA_HOME/<applicationName>`, or the same under `~/.local/share`.
std::string UserDataFolder(std::string_view applicationName);
/// The save folder, "/", and `name`.
std::string InSaveFolder(std::string_view name);

bool Exists(const std::string& path);
std::string ReadBytes(const std::string& path);
/// As ReadBytes, less a UTF-8 byte-order mark.
std::string ReadText(const std::string& path);
/// Replaces the file. Whatever fails, also the power, it afterwards holds all of the old bytes or all of the new. What
/// a process killed in the middle of a write of the same file left beside it goes with the next write.
void Write(const std::string& path, std::string_view bytes);
/// An absent file is no failure.
void Delete(const std::string& path);

/// A name beside `path` that no file has, for keeping one that could not be read: "Save.xml.unreadable-1".
std::string UnusedAsidePath(const std::string& path);
/// Renames the file to its UnusedAsidePath, and returns that.
std::string MoveAside(const std::string& path);

enum class WriteStep { CreateTemporary, WriteBytes, FlushBytes, Rename, FlushFolder };
/// Called before each step of the current world's writes and renames. A test fails the step by throwing.
void SetWriteObserver(std::function<void(WriteStep)> observer);

}  // namespace Files
