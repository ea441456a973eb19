#include "app/accelerator_table.h"

#include <cstdint>

#include "res/resource.h"

namespace {

enum AcceleratorFlags : unsigned { FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10 };

struct Accelerator {
    std::uint32_t key;
    unsigned flags;
    unsigned command;
};

// In the resource's order; the first match wins.
constexpr Accelerator kAccelerators[] = {
    {'N', FCONTROL, ID_FILE_NEW},       {'O', FCONTROL, ID_FILE_OPEN},
    {'S', FCONTROL, ID_FILE_SAVE},      {'Z', FCONTROL, ID_EDIT_UNDO},
    {'X', FCONTROL, ID_EDIT_CUT},       {'C', FCONTROL, ID_EDIT_COPY},
    {'V', FCONTROL, ID_EDIT_PASTE},     {VK_BACK, FALT, ID_EDIT_UNDO},
    {VK_DELETE, FSHIFT, ID_EDIT_CUT},   {VK_INSERT, FCONTROL, ID_EDIT_COPY},
    {VK_INSERT, FSHIFT, ID_EDIT_PASTE}, {VK_F6, 0, ID_NEXT_PANE},
    {VK_F6, FSHIFT, ID_PREV_PANE},
};

unsigned FlagsOf(Qt::KeyboardModifiers modifiers) {
    unsigned flags = 0;
    if (modifiers & Qt::ShiftModifier) {
        flags |= FSHIFT;
    }
    if (modifiers & Qt::ControlModifier) {
        flags |= FCONTROL;
    }
    if (modifiers & Qt::AltModifier) {
        flags |= FALT;
    }
    return flags;
}

}  // namespace

std::optional<unsigned> FindAccelerator(const KeyMessage& msg, Qt::KeyboardModifiers modifiers) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) {
        return std::nullopt;
    }
    const unsigned flags = FlagsOf(modifiers);
    for (const Accelerator& entry : kAccelerators) {
        if (entry.key == msg.wParam && entry.flags == flags) {
            return entry.command;
        }
    }
    return std::nullopt;
}
