package org.vantrel.test;

import java.util.ArrayList;
import java.util.List;

/** What the game asked of the Java side, in order: "Class.method(argument)". */
public final class Calls {
  private static final List<String> made = new ArrayList<>();

  private Calls() {}

  public static synchronized void record(String classAndMethod, String... args) {
    made.add(classAndMethod + "(" + String.join(",", args) + ")");
  }

  /** How many calls were exactly this one. */
  public static synchronized int count(String call) {
    int n = 0;
    for (String c : made) {
      if (c.equals(call)) n++;
    }
    return n;
  }

  /** How many calls went to this method, whatever their arguments. */
  public static synchronized int countOf(String classAndMethod) {
    int n = 0;
    for (String c : made) {
      if (c.startsWith(classAndMethod + "(")) n++;
    }
    return n;
  }

  public static synchronized List<String> all() {
    return new ArrayList<>(made);
  }
}
