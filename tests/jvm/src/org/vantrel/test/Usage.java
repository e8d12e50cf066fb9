package org.vantrel.test;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.stream.Stream;

/** What this process holds now, as Linux tells it. */
final class Usage {
  private Usage() {}

  /** Resident kilobytes, open files and threads, the Java heap's garbage collected first. */
  static long[] now() throws IOException {
    System.gc();
    long resident = 0, threads = 0;
    for (String line : Files.readAllLines(Path.of("/proc/self/status"))) {
      if (line.startsWith("VmRSS:")) resident = Long.parseLong(line.replaceAll("\\D", ""));
      if (line.startsWith("Threads:")) threads = Long.parseLong(line.replaceAll("\\D", ""));
    }
    long files;
    try (Stream<Path> fds = Files.list(Path.of("/proc/self/fd"))) {
      files = fds.count();
    }
    return new long[] {resident, files, threads};
  }
}
