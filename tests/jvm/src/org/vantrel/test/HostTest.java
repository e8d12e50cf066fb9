package org.vantrel.test;

import com.fennoglast.vantrel.jni.AndroidJNI;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.stream.Stream;
import javax.imageio.ImageIO;
import org.vantrel.cpp.AppActivity;
import org.vantrel.lib.QuendrelNative;

/**
 * Runs the game library inside this JVM, with the stand-ins as its Java side,
 * and checks what it asks of Java and what it draws.
 *
 * <p>Arguments: LIBRARY RESOURCES MODE WORK [ANALYTICS_ID]. MODE "full" plays
 * with every Java class present; "sparse" is a Java side without the analytics
 * class whose hideMore throws. WORK is an empty folder for this run.
 */
public final class HostTest {
  // A surface that is not the design frame, so that every conversion shows.
  static final int W = 600, H = 800;
  static final int Clear = 0x000000;  // what a capture shows where nothing is drawn

  final Path work;
  private final List<String> failures = new ArrayList<>();

  private HostTest(Path work) {
    this.work = work;
  }

  public static void main(String[] args) throws IOException, InterruptedException {
    System.load(args[0]);
    HostTest test = new HostTest(Path.of(args[3]));
    Path base = test.baseFolder(Path.of(args[1]));
    if (args[2].equals("sparse")) {
      test.sparse(base);
    } else {
      test.full(base, args.length > 4 ? args[4] : "");
    }
    test.finish();
  }

  private void full(Path base, String trackerId) throws IOException, InterruptedException {
    QuendrelNative.messageBox = (title, message) -> Calls.record("messageBox", title, message);
    // Notices before the start wait for it; input before it is dropped.
    AndroidJNI.ScaleMyView("91");
    AndroidJNI.isAdColonyAdAvailable();
    QuendrelNative.back();
    check(Calls.all().isEmpty(), "a notice before the start reaches nothing yet");
    check(start(base), "start");
    check(Calls.count("AndroidJNI.taskbarRemoveCallback()") == 1,
        "the banner notice before the start is answered at the start");
    check(Calls.count("messageBox(AdColony ad Available,AdColony ad Available)") == 1,
        "the ad notice before the start shows its message box at the start");
    startUpCalls(trackerId);
    splash();
    squash();
    foreground();
    homeInput();
    notices();
    Threads.fromOtherThreads(this, work);
    stop();
    restarts(base);
  }

  private void sparse(Path base) throws IOException {
    AppActivity.hideMoreThrows = true;
    check(start(base), "start without the analytics class");
    check(Calls.count("AppActivity.call_multilang(13)") == 1, "language text sent once");
    frames(62);
    check(Calls.count("AppActivity.hideMore()") == 2, "the game goes on past a throwing hideMore");
    check(shot("sparse-home") != null, "snapshot of the home scene");
    stop();
  }

  private void startUpCalls(String trackerId) {
    check(Calls.count("AppActivity.call_multilang(13)") == 1
            && Calls.countOf("AppActivity.call_multilang") == 1,
        "language text \"13\" sent once");
    check(Calls.count("VantrelGoogleAnalytics.setTrackerWithTrackingId(" + trackerId + ")") == 1,
        "tracker set with the configured id \"" + trackerId + "\"");
    check(Calls.count("AppActivity.hideMore()") == 1, "the splash hides the more-games button");
    // No scene has had a frame yet: the Java side is told, nothing is squashed.
    AndroidJNI.ScaleMyView("91");
    check(Calls.count("AndroidJNI.taskbarRemoveCallback()") == 2,
        "a banner notice before the first frame calls taskbarRemoveCallback");
  }

  private void splash() throws IOException {
    frames(2);
    QuendrelNative.back();
    check(Calls.countOf("AppActivity.getInstance") == 0, "the back key does nothing on the splash");
    Shot splash = shot("splash");
    check(splash != null && splash.contentShare(0.4, 0.4, 0.6, 0.6) > 0.5,
        "the splash picture shows at the centre");
    frames(60);
    check(Calls.count("AppActivity.hideMore()") == 2, "the splash hides the button again as it goes");
    Shot home = shot("home");
    check(home != null && home.contentShare(0, 0.93, 1, 1) > 0.5,
        "unsquashed, the home scene reaches the bottom edge");
  }

  // The banner keeps the bottom 8 % (92 percent kept); notices that are no
  // number from 0 to 100 change nothing.
  private void squash() throws IOException {
    AndroidJNI.ScaleMyView("91");
    frames(31);
    expectSquashed("\"91\"");
    for (String value : new String[] {null, "abc", "-5", "500"}) {
      AndroidJNI.ScaleMyView(value);
      frames(31);
      expectSquashed(value == null ? "null" : "\"" + value + "\"");
    }
    check(Calls.count("AndroidJNI.taskbarRemoveCallback()") == 2,
        "no more taskbarRemoveCallback while a scene runs");
  }

  // The home room's picture stands 20 points below the scene's bottom edge
  // (its height is 1.3 x 0.8 of the window's), 18 points once squashed: so
  // the bottom 6 % stays free.
  private void expectSquashed(String after) throws IOException {
    Shot s = shot("squashed");
    check(s != null && s.contentShare(0, 0.94, 1, 1) == 0, "after " + after + " the bottom is free");
    check(s != null && s.contentShare(0, 0.86, 1, 0.9) > 0.5,
        "after " + after + " the scene still reaches 8 % above the bottom");
  }

  private void foreground() {
    QuendrelNative.pause();
    QuendrelNative.resume();
    check(Calls.countOf("AndroidJNI.brivoResumeCallback") == 0,
        "background then foreground: no resume callback");
    QuendrelNative.resume();
    check(Calls.countOf("AndroidJNI.brivoResumeCallback") == 1,
        "a second foreground: one resume callback");
  }

  // The home scene takes input 1.5 s into its visit and its buttons act from
  // 3.37 s; by now it has run about 3.1 s.
  private void homeInput() throws IOException {
    frames(30);
    QuendrelNative.back();
    check(Calls.countOf("AppActivity.getInstance") == 1, "the back key reaches the home scene");
    // The share button sits at (58, 791) of the home layer, which is squashed
    // to 0.8 about its centre, inside the scene squashed to 0.92 from its top:
    // (58, 758.3) on the screen.
    float x = 58 * W / 768f, y = (1024 - 758.3f) * H / 1024;
    tap(x, H - y);  // upside down: nothing there
    check(Calls.countOf("AndroidJNI.SaveImageAndroidJNI") == 0, "a tap beside the button shares nothing");
    tap(x, y);
    check(Calls.count("AndroidJNI.SaveImageAndroidJNI(Image_Save.png)") == 1,
        "a tap on the share button shares the screenshot");
    Path saved = work.resolve("data/Image_Save.png");
    check(Files.exists(saved), "the screenshot is in the data folder");
    BufferedImage picture = Files.exists(saved) ? ImageIO.read(saved.toFile()) : null;
    check(picture != null && picture.getWidth() == 768 && picture.getHeight() == 1024
            && !picture.getColorModel().hasAlpha(),
        "the screenshot is a 768 x 1024 picture without alpha");
  }

  // What they do shows in the log too; the run script reads it.
  private void notices() {
    AndroidJNI.isAdColonyAdAvailable();
    AndroidJNI.AdColonyVideoShown();
    AndroidJNI.saveShareCallback();
    check(Calls.count("messageBox(AdColony ad Available,AdColony ad Available)") == 2
            && Calls.count("messageBox(AdColony Video Compelte,AdColony Video Compelte)") == 1,
        "each ad notice shows its message box through QuendrelNative.messageBox");
  }

  private void stop() throws IOException {
    QuendrelNative.stop();
    QuendrelNative.frame();
    QuendrelNative.touch(QuendrelNative.TOUCH_DOWN, 0, 1, 1);
    check(!QuendrelNative.snapshot(work.resolve("after.png").toString()), "no snapshot after stop");
    Path data = Files.createDirectories(work.resolve("data"));
    check(QuendrelNative.start(W, H, work.resolve("base").toString(), data.toString())
            && !QuendrelNative.start(W, H, work.resolve("base").toString(), data.toString()),
        "a start after stop runs, and a second start while it runs is refused");
    QuendrelNative.stop();
  }

  // Android destroys and makes the activity again in a cached process: each
  // time the game stops and starts, in a data folder whose name is no plain
  // ASCII, and shows the home room. Nothing may pile up from one to the next.
  private void restarts(Path base) throws IOException {
    final int times = 12;
    long[] first = null;
    long[] last = null;
    for (int i = 1; i <= times; i++) {
      Path data = Files.createDirectories(work.resolve("data \uD83D\uDE00 caf\u00e9 " + i));
      AndroidJNI.ScaleMyView("91");  // while it is stopped: kept for the start
      boolean started = QuendrelNative.start(W, H, base.toString(), data.toString());
      frames(2);
      AndroidJNI.ScaleMyView("91");  // the splash runs: squashed from here on
      frames(62);
      Shot home = shot("restart");
      // (A baby and the toys reach into the strip on either side.)
      boolean shows = started && home != null && home.contentShare(0, 0.86, 1, 0.9) > 0.5
          && home.contentShare(0.2, 0.96, 0.6, 1) == 0;
      if (!shows || i == times) check(shows, "start " + i + " after a stop shows the home room, squashed");
      if (i == 1) {
        check(Files.exists(data.resolve("settings.json")),
            "the settings are written in the data folder named in UTF-16 (an emoji in it)");
      }
      QuendrelNative.stop();
      if (i == 2) first = Usage.now();
      if (i == times) last = Usage.now();
    }
    System.out.println("usage after the 2nd and the " + times + "th stop (KB resident, files, threads): "
        + java.util.Arrays.toString(first) + " " + java.util.Arrays.toString(last));
    check(last[0] - first[0] < 8 * 1024, "resident memory grows by less than 8 MB over ten restarts");
    // (The VM itself may open a file or start a compiler thread meanwhile.)
    check(last[1] <= first[1] + 2, "no file is left open by a stop");
    check(last[2] <= first[2] + 2, "no thread is left running by a stop");
  }

  private boolean start(Path base) throws IOException {
    Path data = Files.createDirectories(work.resolve("data"));
    return QuendrelNative.start(W, H, base.toString(), data.toString());
  }

  static void frames(int n) {
    for (int i = 0; i < n; i++) QuendrelNative.frame();
  }

  private static void tap(float x, float y) {
    QuendrelNative.touch(QuendrelNative.TOUCH_DOWN, 0, x, y);
    frames(1);
    QuendrelNative.touch(QuendrelNative.TOUCH_UP, 0, x, y);
    frames(1);
  }

  Shot shot(String name) throws IOException {
    Path file = work.resolve(name + ".png");
    if (!QuendrelNative.snapshot(file.toString())) return null;
    BufferedImage image = ImageIO.read(file.toFile());
    check(image.getWidth() == W && image.getHeight() == H, name + " snapshot is " + W + " x " + H);
    return new Shot(image);
  }

  /** A snapshot; regions are fractions of its size, from the top left. */
  static final class Shot {
    final BufferedImage image;

    Shot(BufferedImage image) {
      this.image = image;
    }

    double contentShare(double x0, double y0, double x1, double y1) {
      int w = image.getWidth(), h = image.getHeight(), drawn = 0, all = 0;
      for (int y = (int) (y0 * h); y < (int) (y1 * h); y++) {
        for (int x = (int) (x0 * w); x < (int) (x1 * w); x++, all++) {
          if ((image.getRGB(x, y) & 0xFFFFFF) != Clear) drawn++;
        }
      }
      return all == 0 ? 0 : (double) drawn / all;
    }
  }

  // The Resources folder as the game sees it: the repository's files, and a
  // plain picture for each of those that these checks look at and the art
  // does not have yet.
  private Path baseFolder(Path resources) throws IOException {
    Path folder = Files.createDirectories(work.resolve("base/Resources"));
    if (Files.isDirectory(resources)) {
      try (Stream<Path> entries = Files.list(resources)) {
        for (Path entry : (Iterable<Path>) entries::iterator) {
          Files.createSymbolicLink(folder.resolve(entry.getFileName()), entry.toAbsolutePath());
        }
      }
    }
    standIn(folder, "Splash.png", 768, 1024, 0xE07838);
    standIn(folder, "MS_bg.png", 768, 1024, 0x5AAADC);
    standIn(folder, "MS_share.png", 96, 96, 0xF0D040);
    return folder.getParent();
  }

  private static void standIn(Path folder, String name, int w, int h, int rgb) throws IOException {
    Path file = folder.resolve(name);
    if (Files.exists(file)) return;
    System.out.println("note: Resources has no " + name + "; a plain picture stands in for it");
    BufferedImage image = new BufferedImage(w, h, BufferedImage.TYPE_INT_RGB);
    for (int y = 0; y < h; y++) {
      for (int x = 0; x < w; x++) image.setRGB(x, y, rgb);
    }
    ImageIO.write(image, "png", file.toFile());
  }

  synchronized void check(boolean ok, String what) {
    System.out.println((ok ? "ok: " : "FAIL: ") + what);
    if (!ok) failures.add(what);
  }

  private void finish() {
    if (!failures.isEmpty()) {
      System.out.println("calls made: " + Calls.all());
      System.exit(1);
    }
    System.exit(0);
  }
}
