// The teacher's report in the two forms the tool prints: a table aligned for a terminal and
// CSV for a spreadsheet. Both have a row a pupil and lesson, a pupil without lesson games on
// one row of its own.
#pragma once

#include <string>

#include "engine/class/class_report.h"

std::string ReportTable(const ClassReport& report);
// UTF-8 with a byte order mark, without which a spreadsheet takes the Japanese for another
// encoding; every row carries its pupil's figures, so that a filter by lesson keeps them.
std::string ReportCsv(const ClassReport& report);
