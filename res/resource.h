// Resource, command and control identifiers.
#pragma once

inline constexpr unsigned IDR_MAINFRAME = 128;
inline constexpr unsigned IDD_WENDRAKE_FORM = 101;
inline constexpr unsigned IDD_QUESTION_ADD = 130;

inline constexpr unsigned ID_TYPING_START = 32771;
inline constexpr unsigned ID_TYPING_END = 32772;
inline constexpr unsigned ID_SETTING_QUESTION = 32773;
inline constexpr unsigned ID_SETTING_ROMAJI = 32780;
inline constexpr unsigned ID_SETTING_LAYOUT = 32781;
inline constexpr unsigned ID_SETTING_KEYBOARD = 32782;
inline constexpr unsigned ID_SETTING_KANA = 32783;
inline constexpr unsigned ID_SETTING_CHECK = 32800;
inline constexpr unsigned ID_SETTING_TEXT_IMPORT = 32801;

inline constexpr unsigned ID_HISTORY_STATISTICS = 32790;
inline constexpr unsigned ID_HISTORY_PRACTICE = 32791;
inline constexpr unsigned ID_HISTORY_EXPORT = 32792;
inline constexpr unsigned ID_HISTORY_CLASS_SEND = 32793;
inline constexpr unsigned ID_COURSE_CHOOSE = 32810;
inline constexpr unsigned ID_COURSE_NEXT = 32811;
inline constexpr unsigned ID_COURSE_FREE = 32812;
inline constexpr unsigned ID_COURSE_DRILL = 32813;

inline constexpr unsigned ID_FILE_NEW = 57600;
inline constexpr unsigned ID_FILE_OPEN = 57601;
inline constexpr unsigned ID_FILE_SAVE = 57603;
inline constexpr unsigned ID_EDIT_COPY = 57634;
inline constexpr unsigned ID_EDIT_CUT = 57635;
inline constexpr unsigned ID_EDIT_PASTE = 57637;
inline constexpr unsigned ID_EDIT_UNDO = 57643;
inline constexpr unsigned ID_NEXT_PANE = 57680;
inline constexpr unsigned ID_PREV_PANE = 57681;

inline constexpr unsigned IDC_QUESTION_LIST = 1003;
inline constexpr unsigned IDC_ANSWER_LIST = 1004;
inline constexpr unsigned IDC_QUESTION_EDIT = 1005;
inline constexpr unsigned IDC_CLOSE_BUTTON = 1006;
inline constexpr unsigned IDC_ADD_BUTTON = 1007;
inline constexpr unsigned IDC_ANSWER_EDIT = 1008;
inline constexpr unsigned IDC_COUNT_LABEL = 1009;
inline constexpr unsigned IDC_MAXQ_EDIT = 1010;
inline constexpr unsigned IDC_MAXQ_PROMPT = 1011;
inline constexpr unsigned IDC_MAXQ_SPIN = 1012;
inline constexpr unsigned IDC_DECIDE_BUTTON = 1013;
