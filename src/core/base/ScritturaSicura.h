#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace zef {

// Writes the bytes to a temporary file in the same folder, flushes it to disk and renames it over
// p: a failure leaves the old file whole. False (with a reason) on any failure.
bool ScriviFileSicuro(const std::filesystem::path& p, std::string_view byte,
                      std::string* errore = nullptr);

}  // namespace zef
