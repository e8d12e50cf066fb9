package org.vantrel.lib;

/**
 * How a Java host starts the game library and drives it, after System.load of
 * the library. start, frame and stop are made on the host's rendering thread
 * (the one that owns the surface); touch, back, pause, resume and snapshot may
 * be made on any thread: they are handed to the rendering thread and take
 * effect at its next frame (at once when made on it).
 */
public final class QuendrelNative {
  /** Touch actions, numbered as Android's MotionEvent numbers them. */
  public static final int TOUCH_DOWN = 0;
  public static final int TOUCH_UP = 1;
  public static final int TOUCH_MOVE = 2;
  public static final int TOUCH_CANCEL = 3;

  private QuendrelNative() {}

  /** Shows a message box of the game's (the ad notices make them). */
  public interface MessageBox {
    void show(String title, String message);
  }

  /** Set by a host that shows the game's message boxes; null shows none. */
  public static volatile MessageBox messageBox;

  /** Called by the game on the rendering thread, for each message box. */
  public static void showMessageBox(String message, String title) {
    MessageBox box = messageBox;
    if (box != null) box.show(title, message);
  }

  /**
   * Starts the game on a surface of width x height pixels. baseDir holds the
   * Resources folder; dataDir is the writable folder (settings, screenshots).
   * False while the game runs; after stop it may start again, as often as the
   * app's activity is made anew.
   */
  public static native boolean start(int width, int height, String baseDir, String dataDir);

  /** One frame of 1/60 s: input, game, drawing. */
  public static native void frame();

  /** A finger at (x, y) surface pixels, origin top left. */
  public static native void touch(int action, int finger, float x, float y);

  public static native void back();

  public static native void pause();

  public static native void resume();

  /**
   * Writes what the running scene shows as an RGB PNG of the surface size.
   * From another thread it waits for the next frame (5 s at most). False when
   * it could not be written, or when something other than a plain file is at
   * the path.
   */
  public static native boolean snapshot(String path);

  /** Ends the game and frees what it holds; start may follow. */
  public static native void stop();
}
