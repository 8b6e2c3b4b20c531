/*
 * Resolves the Linux link to the running executable and cuts the path after its last slash, so
 * /opt/game/run gives /opt/game/.
 */
#include "platform/ProgramDir.h"

#include <filesystem>
#include <system_error>

namespace tavrel {

std::optional<std::string> ProgramDirectory() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt;
    std::string text = exe.string();
    const auto slash = text.rfind('/');
    return slash == std::string::npos ? std::string() : text.substr(0, slash + 1);
}

}  // namespace tavrel
