// The id a game goes to the class server under: a random UUID made on this PC, so that the
// server takes each game once however often the outbox sends it.
#pragma once

#include <string>
#include <string_view>

// Whether the text is a UUID in its 8-4-4-4-12 hexadecimal form.
bool IsUuid(std::string_view text);

// The record id when it is a UUID already, else a new version 4 UUID from the kernel's random
// source; empty when the kernel gives no random bytes.
std::string ClassGameId(std::string_view recordId);
