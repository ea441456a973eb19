// Command routing as the window system's framework does it: a command goes to the active view,
// then the document, the frame and the application, and the first target that has it handles it.
//
// Does: carry the enabling of a command (update handlers) and its execution through one entry.
// Does not: know any command of the program.
#pragma once

class CCmdUI {
  public:
    explicit CCmdUI(unsigned id) : m_nID(id) {}

    void Enable(bool enable = true) { m_bEnabled = enable; }
    bool Enabled() const { return m_bEnabled; }
    void SetCheck(bool check = true) { m_bChecked = check; }
    bool Checked() const { return m_bChecked; }

    unsigned m_nID;

  private:
    bool m_bEnabled = true;
    bool m_bChecked = false;
};

class CCmdTarget {
  public:
    virtual ~CCmdTarget() = default;

    // With pCmdUI null, runs this target's handler of the command; with pCmdUI, runs its update
    // handler (if any) on it. Returns false when this target has no handler for the command.
    virtual bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) = 0;
};
