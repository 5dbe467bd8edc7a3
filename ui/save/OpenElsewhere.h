#pragma once

namespace norvex {

// What Linux shows anyone about other programs that have a file open for writing, found
// without being the file's owner (a read lease is granted to the owner alone).
struct OpenElsewhere {
    bool writerSeen = false;       // a write lock held by another process, or another process's descriptor open for writing
    bool everyProcessSeen = false; // every process's open files could be read: none was hidden
};

// Looks for the file (device, inode) in the system's lock table, then in the open files of
// every process this one may inspect, its own excepted. Linux only: elsewhere nothing is seen.
OpenElsewhere FindOpenElsewhere(unsigned long long device, unsigned long long inode);

} // namespace norvex
