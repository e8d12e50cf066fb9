package org.vantrel.test;

/** The Java bridge of the game library, driven directly (bridge_probe.cpp). */
final class BridgeProbe {
  private BridgeProbe() {}

  /** Makes the call `times` times in one native frame; true when all were made. */
  static native boolean call(
      String classPath, String method, String signature, String[] args, int times);

  static native boolean callFromNativeThread(
      String classPath, String method, String signature, String[] args);

  /** The string's characters as the game reads them. */
  static native byte[] utf8(String text);

  /** Target.one with a string made by the game from these bytes. */
  static native boolean callWithUtf8(byte[] bytes);
}
