#include "tests/support/held_transaction.h"

#include <sqlite3.h>

#include <string>

HeldTransaction::HeldTransaction(const std::filesystem::path& file, std::string_view begin) {
    m_bHeld =
        sqlite3_open(file.c_str(), &m_pDb) == SQLITE_OK &&
        sqlite3_exec(m_pDb, std::string(begin).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

HeldTransaction::~HeldTransaction() {
    Release();
}

void HeldTransaction::Release() {
    if (m_pDb != nullptr) {
        sqlite3_exec(m_pDb, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_pDb);
        m_pDb = nullptr;
    }
    m_bHeld = false;
}
