#include "core/scenes/PathInfo.h"

namespace QEV {

PathInfo::PathInfo(std::string prefix, std::string postfix)
    : prefix(std::move(prefix))
    , postfix(std::move(postfix))
{
}

bool PathInfo::IsUnique() const
{
    return prefix != main_project_folder;
}

void PathInfo::SetUnique(bool unique)
{
    prefix = unique ? std::string() : std::string(main_project_folder);
}

} // namespace QEV
