// Prints the keys a kana typist presses for a pair, as xdotool key arguments: X keycodes of the
// physical keys (zero-padded, so that xdotool reads them as keycodes), with shift+ for a Shift
// kana. The question, in UTF-8, gives the particles as it writes them. Prints nothing and fails
// for an answer line that does not read as kana.
// Usage: kana_keycodes QUESTION ANSWER
#include <cstdint>
#include <cstdio>

#include "engine/kana/kana_judge.h"
#include "platform/key_translation.h"

namespace {

// The keycode of the key, the highest where two give its code: the ro key of a Japanese board
// is 97, where a European board's 102nd key, 94, gives the same code.
std::uint32_t X11KeycodeOf(std::uint32_t virtualKey) {
    for (std::uint32_t keycode = 255; keycode >= 8; --keycode) {
        if (VirtualKeyFromX11Keycode(keycode) == virtualKey) {
            return keycode;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kana_keycodes QUESTION ANSWER\n");
        return 2;
    }
    CKanaJudge judge(TextEncoding::Utf8);
    judge.BeginPair(argv[1], argv[2]);
    if (judge.IsComplete()) {
        return 1;
    }
    while (!judge.IsComplete()) {
        const PhysicalKeystroke key = judge.DueKey();
        std::printf("%s%03u ", key.shift ? "shift+" : "", X11KeycodeOf(key.virtualKey));
        judge.Type(judge.Due());
    }
    std::printf("\n");
    return 0;
}
