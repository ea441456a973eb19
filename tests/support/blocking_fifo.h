// A FIFO in place of a data file. Code that opens or reads it blocks until a writer comes, so
// while this object lives a writer comes after a second, writes one whole question pair and
// leaves: code that would block fails its test (it reads a good file) instead of hanging the run.
#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

class BlockingFifo {
  public:
    explicit BlockingFifo(std::filesystem::path path);
    ~BlockingFifo();
    // The releasing thread refers to this object.
    BlockingFifo(const BlockingFifo&) = delete;
    BlockingFifo& operator=(const BlockingFifo&) = delete;

  private:
    void ReleaseReaders();

    std::filesystem::path m_path;
    std::atomic<bool> m_stop{false};
    std::thread m_releaser;
};
