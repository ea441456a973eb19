// A transaction of another program on a history file, held until it is released: what the
// sqlite3 shell holds between BEGIN and COMMIT.
#pragma once

#include <filesystem>
#include <string_view>

struct sqlite3;

class HeldTransaction {
  public:
    // begin runs as it is: "BEGIN IMMEDIATE" takes the write lock; "BEGIN; SELECT ..." a read.
    HeldTransaction(const std::filesystem::path& file, std::string_view begin);
    ~HeldTransaction();
    // Owns the connection.
    HeldTransaction(const HeldTransaction&) = delete;
    HeldTransaction& operator=(const HeldTransaction&) = delete;

    // False when the transaction could not be begun.
    bool Held() const { return m_bHeld; }
    // Ends the transaction and closes the connection.
    void Release();

  private:
    sqlite3* m_pDb = nullptr;
    bool m_bHeld = false;
};
