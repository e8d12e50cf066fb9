package org.vantrel.lib;

/**
 * How a Java host starts the game library and drives it. Every call is made on
 * the one rendering thread, after System.load of the library.
 */
public final class QuendrelNative {
  /** Touch actions, numbered as Android's MotionEvent numbers them. */
  public static final int TOUCH_DOWN = 0;
  public static final int TOUCH_UP = 1;
  public static final int TOUCH_MOVE = 2;
  public static final int TOUCH_CANCEL = 3;

  private QuendrelNative() {}

  /**
   * Starts the game on a surface of width x height pixels. baseDir holds the
   * Resources folder; dataDir is the writable folder (settings, screenshots).
   * Once per process: a second call returns false.
   */
  public static native boolean start(int width, int height, String baseDir, String dataDir);

  /** One frame of 1/60 s: input, game, drawing. */
  public static native void frame();

  /** A finger at (x, y) surface pixels, origin top left. */
  public static native void touch(int action, int finger, float x, float y);

  public static native void back();

  public static native void pause();

  public static native void resume();

  /** Writes what the running scene shows as an RGB PNG of the surface size. */
  public static native boolean snapshot(String path);

  /** Ends the game and frees what it holds. */
  public static native void stop();
}
