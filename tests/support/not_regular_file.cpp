#include "tests/support/not_regular_file.h"

const char* NameOf(NotRegularKind kind) {
    switch (kind) {
        case NotRegularKind::Folder:
            return "Folder";
        case NotRegularKind::Fifo:
            return "Fifo";
        case NotRegularKind::LinkToDevNull:
            return "LinkToDevNull";
        case NotRegularKind::LinkToDevZero:
            return "LinkToDevZero";
    }
    return "";
}

void MakeNotRegularFile(NotRegularKind kind, const std::filesystem::path& path,
                        std::optional<BlockingFifo>& fifo) {
    switch (kind) {
        case NotRegularKind::Folder:
            std::filesystem::create_directory(path);
            break;
        case NotRegularKind::Fifo:
            fifo.emplace(path);
            break;
        case NotRegularKind::LinkToDevNull:
            std::filesystem::create_symlink("/dev/null", path);
            break;
        // Endless zeros: read, they would fill memory up to the line limit.
        case NotRegularKind::LinkToDevZero:
            std::filesystem::create_symlink("/dev/zero", path);
            break;
    }
}
