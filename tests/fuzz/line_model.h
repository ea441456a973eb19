// The question file's line rules written out plainly, as the oracle the loads are held to: a
// line ends at LF, a CR right before the LF belongs to the line end, and the last line needs
// none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> ModelLines(std::string_view bytes);
