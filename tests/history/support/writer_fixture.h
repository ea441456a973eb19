// A history writer on a file of a temporary folder, with every report it makes kept for the
// test to read from its own thread.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/history/history_schema.h"
#include "engine/history/history_writer.h"
#include "tests/support/temp_folder.h"

class WriterFixture : public testing::Test {
  protected:
    std::unique_ptr<CHistoryWriter> MakeWriter(std::chrono::milliseconds retryEvery,
                                               HistoryFault fault = {}) {
        return std::make_unique<CHistoryWriter>(
            file,
            [this](const HistoryReport& report) {
                const std::lock_guard lock(m_mutex);
                m_reports.push_back(report);
            },
            retryEvery, std::move(fault));
    }

    std::vector<HistoryReport> Reports() {
        const std::lock_guard lock(m_mutex);
        return m_reports;
    }

    // Generous: a try that hangs fails the test, one that is slow does not.
    static bool WaitFor(const std::function<bool()>& condition) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    TempFolder folder;
    std::filesystem::path file = folder / kHistoryFileName;

  private:
    std::mutex m_mutex;
    std::vector<HistoryReport> m_reports;
};
