#pragma once
// The failure numbers the data layer raises, in the numbering the windows
// know.
namespace tv::data {

// Files (file_io).
inline constexpr int kFailureFileTooLarge = 7;
inline constexpr int kFailureDiskFull = 61;
inline constexpr int kFailureInputPastEnd = 62;
inline constexpr int kFailurePermissionDenied = 70;
inline constexpr int kFailureFileAccess = 75;
// A field that holds no value read as a text.
inline constexpr int kFailureInvalidUseOfNull = 94;
// The shared connection is not open.
inline constexpr int kFailureDatabaseNotOpen = 3049;

}  // namespace tv::data
