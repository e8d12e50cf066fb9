package org.vantrel.test;

/** The Java bridge of the game library, driven directly (bridge_probe.cpp). */
final class BridgeProbe {
  private BridgeProbe() {}

  /** Makes the call `times` times in one native frame; true when all were made. */
  static native boolean call(
      String classPath, String method, String signature, String[] args, int times);

  static native boolean callFromNativeThread(
      String classPath, String method, String signature, String[] args);
}
