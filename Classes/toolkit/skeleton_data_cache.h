#pragma once
// The process-wide cache of parsed skeleton data, keyed by atlas file name,
// with its records in the settings store.

class SkeletonDataCache {
 public:
  // Forgets the previous run: every recorded atlas is marked as not cached,
  // and slots and records are numbered afresh (from 1 and from 1000).
  static void resetRecords();
};
