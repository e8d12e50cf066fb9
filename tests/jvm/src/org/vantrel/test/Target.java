package org.vantrel.test;

/** Static methods of every shape that the Java bridge is asked to call. */
public final class Target {
  private Target() {}

  public static void none() {
    Calls.record("Target.none");
  }

  public static void one(String a) {
    Calls.record("Target.one", a);
  }

  public static void four(String a, String b, String c, String d) {
    Calls.record("Target.four", a, b, c, d);
  }

  public static Object object() {
    Calls.record("Target.object");
    return new Object();
  }

  public static String echo(String a) {
    Calls.record("Target.echo", a);
    return a;
  }

  public static int[] array() {
    Calls.record("Target.array");
    return new int[] {1, 2};
  }

  public static int number() {
    Calls.record("Target.number");
    return 7;
  }

  public static void throwing() {
    Calls.record("Target.throwing");
    throw new IllegalStateException("thrown on purpose");
  }
}
