#include "engine/history/utc_time.h"

std::string IsoUtc(std::time_t moment) {
    std::tm parts{};
    gmtime_r(&moment, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::string IsoUtcDaysBefore(std::time_t moment, int days) {
    return IsoUtc(moment - static_cast<std::time_t>(days) * 24 * 60 * 60);
}
