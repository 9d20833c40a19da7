#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::Resources {

// The folder that holds the "resource/..." tree. A folder set here wins; else the
// SANDTABLE_RESOURCE_DIR environment variable; else the executable's own folder.
void set_root(std::filesystem::path root);
std::filesystem::path get_root();
// For programs one folder below the build folder (tools, benchmarks): when the root has no
// "resource" folder and its parent has, the parent becomes the root.
void use_parent_resources_if_missing();

// A resource path as the code writes it: "res://" and stray trailing dots dropped.
std::string normalize_path(std::string_view path);

// The file that a resource path names, relative to the root unless absolute. A path whose
// file does not exist may name its file without an extension or with another extension of
// the same kind: each of `extensions` (".png", ".wav") is tried on the name without its own.
// Empty when nothing matches.
std::filesystem::path find_file(std::string_view path, std::initializer_list<std::string_view> extensions);

}  // namespace engine::Resources
