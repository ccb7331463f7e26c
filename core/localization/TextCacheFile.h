#pragma once
// TextCacheFile: the file operations of the text-table cache. A write goes to a new temporary
// file beside the target ("<name>.tmp-<pid>-<n>", created exclusively, never through a link),
// is flushed to disk and then renamed over the target, so that the cache file is always a whole
// old or a whole new table, never a part of one. Errors are thrown as std::system_error.
#include <string>

namespace QEV::Localization {

class TextCacheFile {
public:
    TextCacheFile() = delete;

    static bool Exists(const std::string& path);
    static std::string Read(const std::string& path);
    static void WriteAtomically(const std::string& path, const std::string& content);
    static void Delete(const std::string& path);
};

} // namespace QEV::Localization
