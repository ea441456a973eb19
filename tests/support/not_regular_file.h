// Things that can stand where a data file is expected and are not regular files.
#pragma once

#include <filesystem>
#include <optional>

#include "tests/support/blocking_fifo.h"

enum class NotRegularKind { Folder, Fifo, LinkToDevNull, LinkToDevZero };

const char* NameOf(NotRegularKind kind);

// Puts one at path; a FIFO is kept in fifo, which must outlive every use of the path.
void MakeNotRegularFile(NotRegularKind kind, const std::filesystem::path& path,
                        std::optional<BlockingFifo>& fifo);
