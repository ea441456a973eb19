// Modal message boxes with the application's name as title.
//
// Does: show the text with the icon and buttons of the MB_ style, return IDOK, IDYES or IDNO.
// Does not: show anything while a test has installed a handler; the handler answers instead.
#pragma once

#include <QString>
#include <functional>

#include "engine/base/message_box_style.h"

int AfxMessageBox(const QString& text, unsigned style);

using MessageBoxHandler = std::function<int(const QString& text, unsigned style)>;

// Replaces the real box until reset with an empty handler. For tests.
void SetMessageBoxHandler(MessageBoxHandler handler);
