// The application's icon, drawn rather than loaded so that every size is sharp: a red square in
// the top-left quarter and a yellow one in the bottom-right, joined by a blue band, the other
// two corners transparent.
#pragma once

#include <QIcon>
#include <QImage>
#include <array>

inline constexpr std::array<int, 6> kAppIconSizes = {16, 32, 48, 64, 128, 256};

QImage DrawAppIcon(int size);

// Every size of kAppIconSizes.
QIcon AppIcon();
