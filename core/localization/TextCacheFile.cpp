/*
 * Checks, reads, replaces and deletes whole files. A replacement creates, writes, flushes, closes
 * and renames in that order, and a guard object cleans up when a step throws.
 */
#include "core/localization/TextCacheFile.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace QEV::Localization {

namespace {

// The exception takes its copy of errno before unwinding runs TemporaryFile's destructor, so the
// cleanup calls cannot change the reported code.
[[noreturn]] void ThrowErrno(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// Closes the descriptor and removes the temporary file unless the write was committed.
struct TemporaryFile {
    std::string path;
    int descriptor { -1 };
    bool committed { false };
    ~TemporaryFile()
    {
        if (descriptor >= 0)
            ::close(descriptor);
        if (!committed)
            ::unlink(path.c_str());
    }
};

} // namespace

bool TextCacheFile::Exists(const std::string& path)
{
    std::error_code error;
    // The error_code overload answers false instead of throwing; a directory also gives false.
    return std::filesystem::is_regular_file(path, error);
}

std::string TextCacheFile::Read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        ThrowErrno("cannot open " + path);
    std::ostringstream content;
    content << file.rdbuf();
    // Only bad() is tested: an empty file sets the fail bit on content, yet rightly reads as "".
    if (file.bad())
        ThrowErrno("cannot read " + path);
    return content.str();
}

void TextCacheFile::WriteAtomically(const std::string& path, const std::string& content)
{
    static std::atomic<unsigned> counter { 0 };
    TemporaryFile temporary;
    // The process id separates processes and the counter separates calls: process 41 first writes
    // "t.tmp-41-1" for "t". Staying in the target's directory lets rename replace it in one step.
    temporary.path = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    temporary.descriptor = ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (temporary.descriptor < 0)
        ThrowErrno("cannot create " + temporary.path);
    size_t written = 0;
    // write may take only part: if 4 of 10 bytes go, the next turn sends 6 from offset 4.
    while (written < content.size()) {
        ssize_t step = ::write(temporary.descriptor, content.data() + written, content.size() - written);
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            ThrowErrno("cannot write " + temporary.path);
        written += static_cast<size_t>(step);
    }
    if (::fsync(temporary.descriptor) != 0)
        ThrowErrno("cannot flush " + temporary.path);
    int descriptor = temporary.descriptor;
    // The guard gives up the descriptor first, so it is not closed twice even when close fails.
    temporary.descriptor = -1;
    if (::close(descriptor) != 0)
        ThrowErrno("cannot close " + temporary.path);
    if (::rename(temporary.path.c_str(), path.c_str()) != 0)
        ThrowErrno("cannot rename " + temporary.path + " to " + path);
    temporary.committed = true;
}

void TextCacheFile::Delete(const std::string& path)
{
    // A file that is already gone counts as deleted.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        ThrowErrno("cannot delete " + path);
}

} // namespace QEV::Localization
