#include "tables/path_resolver.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace tables {
namespace {

namespace fs = std::filesystem;

// Code points with Latin and Cyrillic capitals folded to small letters; a stray byte stays a byte.
std::u32string Fold(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    char32_t c = b0;
    std::size_t len = 1;
    if (b0 >= 0xC0 && b0 < 0xE0 && i + 1 < s.size()) {
      c = ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
      len = 2;
    } else if (b0 >= 0xE0 && b0 < 0xF0 && i + 2 < s.size()) {
      c = ((b0 & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
          (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
      len = 3;
    }
    if (c >= U'A' && c <= U'Z') c += 0x20;
    else if (c >= 0x0410 && c <= 0x042F) c += 0x20;
    else if (c >= 0x0400 && c <= 0x040F) c += 0x50;
    out.push_back(c);
    i += len;
  }
  return out;
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

}  // namespace

std::string ResolvePath(std::string_view path) {
  std::string text(path);
  std::replace(text.begin(), text.end(), '\\', '/');
  if (text.empty()) return {};
  // One spelling per file, so the table cache keeps one entry for it.
  if (Exists(text)) return fs::path(text).lexically_normal().string();

  std::vector<std::string> parts;
  for (std::size_t i = 0; i <= text.size();) {
    const std::size_t slash = std::min(text.find('/', i), text.size());
    parts.push_back(text.substr(i, slash - i));
    i = slash + 1;
  }
  fs::path current = text.front() == '/' ? fs::path("/") : fs::path();
  for (const std::string& part : parts) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      current /= part;
      continue;
    }
    fs::path exact = current / part;
    if (Exists(exact)) {
      current = std::move(exact);
      continue;
    }
    const std::u32string wanted = Fold(part);
    std::string best;
    std::error_code ec;
    for (fs::directory_iterator it(current.empty() ? fs::path(".") : current, ec), end;
         !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (Fold(name) == wanted && (best.empty() || name < best)) best = name;
    }
    if (best.empty()) return {};
    current /= best;
  }
  return current.lexically_normal().string();
}

}  // namespace tables
