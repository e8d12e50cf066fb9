package org.vantrel.test;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/**
 * Checks the Java bridge on its own: what it calls, what it refuses, and that
 * it leaves neither an exception nor a local reference behind (the run script
 * runs this under -Xcheck:jni and reads its warnings). Argument: PROBE_LIBRARY.
 */
public final class BridgeTest {
  static final String Target = "org/vantrel/test/Target";
  static final String TakesString = "(Ljava/lang/String;)V";
  // Past the VM's local-reference capacity, had each call left one behind.
  static final int Many = 200;

  private static final List<String> failures = new ArrayList<>();

  public static void main(String[] args) {
    System.load(args[0]);
    made();
    refused();
    thrown();
    repeated();
    nativeThread();
    unicode();
    if (!failures.isEmpty()) System.out.println("calls made: " + Calls.all());
    System.exit(failures.isEmpty() ? 0 : 1);
  }

  private static void made() {
    String unicode = "h\u00e9llo \u2713";
    Object[][] shapes = {
      {"none", "()V", new String[0], "Target.none()"},
      {"object", "()Ljava/lang/Object;", new String[0], "Target.object()"},
      {"echo", "(Ljava/lang/String;)Ljava/lang/String;", new String[] {"x"}, "Target.echo(x)"},
      {"array", "()[I", new String[0], "Target.array()"},
      {"one", TakesString, new String[] {unicode}, "Target.one(" + unicode + ")"},
    };
    for (Object[] s : shapes) {
      check(BridgeProbe.call(Target, (String) s[0], (String) s[1], (String[]) s[2], 1)
              && Calls.count((String) s[3]) == 1,
          "calls " + s[0] + s[1]);
    }
    String four = "(" + "Ljava/lang/String;".repeat(4) + ")V";
    check(BridgeProbe.call(Target, "four", four, new String[] {"a", "b", "", "d"}, 1)
            && Calls.count("Target.four(a,b,,d)") == 1,
        "four strings arrive in order");
  }

  private static void refused() {
    String five = "(" + "Ljava/lang/String;".repeat(5) + ")V";
    Object[][] cases = {
      {"org/vantrel/test/Nowhere", "none", "()V", new String[0], "a missing class"},
      {Target, "absent", "()V", new String[0], "a missing method"},
      {Target, "one", "()V", new String[0], "a signature the method lacks"},
      {Target, "number", "(I)I", new String[0], "a parameter that is no String"},
      {Target, "number", "()I", new String[0], "a result that is no object"},
      {Target, "one", TakesString, new String[0], "too few strings"},
      {Target, "one", TakesString, new String[] {"a", "b"}, "too many strings"},
      {Target, "one", five, new String[] {"a", "b", "c", "d", "e"}, "five strings"},
      {Target, "none", "()", new String[0], "no return type"},
    };
    int before = Calls.all().size();
    for (Object[] c : cases) {
      check(!BridgeProbe.call((String) c[0], (String) c[1], (String) c[2], (String[]) c[3], 1),
          "refuses " + c[4]);
    }
    check(Calls.all().size() == before, "a refused call reaches no Java");
  }

  // The exception stays on the Java side: the bridge clears (and logs) it.
  private static void thrown() {
    check(BridgeProbe.call(Target, "throwing", "()V", new String[0], 1)
            && Calls.count("Target.throwing()") == 1,
        "a method that throws is called, and its exception goes no further");
  }

  private static void repeated() {
    check(BridgeProbe.call(Target, "echo", "(Ljava/lang/String;)Ljava/lang/String;",
            new String[] {"y"}, Many) && Calls.count("Target.echo(y)") == Many,
        Many + " calls with a string and an object result in one native frame");
    check(!BridgeProbe.call("org/vantrel/test/Nowhere", "none", "()V", new String[0], Many),
        Many + " missing classes in one native frame");
    check(BridgeProbe.call(Target, "throwing", "()V", new String[0], Many)
            && Calls.count("Target.throwing()") == Many + 1,
        Many + " exceptions in one native frame");
  }

  private static void nativeThread() {
    check(BridgeProbe.callFromNativeThread(Target, "one", TakesString, new String[] {"thread"})
            && Calls.count("Target.one(thread)") == 1,
        "a thread that Java did not start calls too");
  }

  // Standard UTF-8 both ways (JNI's own is modified UTF-8: an emoji as two
  // halves, U+0000 as two bytes); a surrogate alone or a stray byte is U+FFFD.
  private static void unicode() {
    String[][] cases = {
      {"data \uD83D\uDE00 caf\u00e9", "data \uD83D\uDE00 caf\u00e9"},
      {"a\u0000b", "a\u0000b"},
      {"lone \uD800 half", "lone \uFFFD half"},
      {"end \uDE00", "end \uFFFD"},
    };
    for (String[] c : cases) {
      byte[] read = BridgeProbe.utf8(c[0]);
      String shown = c[1].replace("\u0000", "\\0");
      check(java.util.Arrays.equals(read, c[1].getBytes(StandardCharsets.UTF_8)),
          "the game reads " + shown + " as UTF-8");
      check(BridgeProbe.callWithUtf8(c[1].getBytes(StandardCharsets.UTF_8))
              && Calls.count("Target.one(" + c[1] + ")") == 1,
          "the game hands " + shown + " to Java whole");
    }
    byte[] stray = {'x', (byte) 0xff, (byte) 0xc3, 'y', (byte) 0xed, (byte) 0xa0, (byte) 0x80};
    check(BridgeProbe.callWithUtf8(stray)
            && Calls.count("Target.one(x\uFFFD\uFFFDy\uFFFD\uFFFD\uFFFD)") == 1,
        "bytes that begin no character reach Java as U+FFFD");
  }

  private static void check(boolean ok, String what) {
    System.out.println((ok ? "ok: " : "FAIL: ") + what);
    if (!ok) failures.add(what);
  }
}
