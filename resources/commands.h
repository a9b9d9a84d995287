#pragma once
// Command ids of the menus and the accelerator table; the numbers are those the menus were built with.

inline constexpr int CM_PRINTQUIZ = 155;
inline constexpr int CM_PRINTANSWERKEY = 156;
inline constexpr int CM_PRINTVERSIONS = 157;
inline constexpr int CM_SAVEPDF = 158;
inline constexpr int CM_RESULTS = 159;
inline constexpr int CM_ADD = 201;
inline constexpr int CM_CHANGE = 202;
inline constexpr int CM_DELETE = 203;
inline constexpr int CM_FIND = 204;
inline constexpr int CM_TICKALL = 205;
inline constexpr int CM_UNTICKALL = 206;
inline constexpr int CM_RESULTSFOLDER = 207;
inline constexpr int CM_QUIZTICKED = 208;
inline constexpr int CM_ADDGENERATED = 209;
inline constexpr int CM_TICKSET = 210;
inline constexpr int CM_SAVETICKEDSET = 211;
inline constexpr int CM_START = 301;
inline constexpr int CM_PRACTICE = 302;
inline constexpr int CM_EDITREACTIONS = 401;
inline constexpr int CM_STARTREACTIONS = 501;
inline constexpr int CM_DISPLAY = 502;
inline constexpr int CM_HELPINDEX = 901;
inline constexpr int CM_USINGHELP = 902;
inline constexpr int CM_EXIT = 24340;
