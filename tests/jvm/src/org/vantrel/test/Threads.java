package org.vantrel.test;

import com.fennoglast.vantrel.jni.AndroidJNI;
import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Random;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import org.vantrel.lib.QuendrelNative;

/**
 * The natives that a host may call from any thread, called from others than
 * the one that runs the frames, as Android makes touches on its UI thread.
 */
final class Threads {
  private Threads() {}

  static void fromOtherThreads(HostTest test, Path work) throws IOException, InterruptedException {
    backFromAnotherThread(test);
    mashed(test, work);
    snapshotWithoutFrames(test, work);
  }

  // The back key made on another thread reaches the home scene at the next frame.
  private static void backFromAnotherThread(HostTest test) throws InterruptedException {
    int before = Calls.countOf("AppActivity.getInstance");
    Thread ui = new Thread(QuendrelNative::back);
    ui.start();
    ui.join();
    test.check(Calls.countOf("AppActivity.getInstance") == before,
        "a back key from another thread waits for the rendering thread");
    HostTest.frames(1);
    test.check(Calls.countOf("AppActivity.getInstance") == before + 1,
        "a back key from another thread reaches the home scene at the next frame");
  }

  // Touches, notices and snapshots from three threads while this one runs
  // the frames: nothing is lost or crashes, and every snapshot is taken.
  private static void mashed(HostTest test, Path work) throws IOException, InterruptedException {
    AtomicBoolean done = new AtomicBoolean();
    AtomicInteger shots = new AtomicInteger(), failedShots = new AtomicInteger();
    List<Thread> threads = new ArrayList<>();
    threads.add(new Thread(() -> {
      Random random = new Random(17);
      for (int i = 0; i < 20000; i++) {
        int finger = random.nextInt(3);
        float x = random.nextFloat() * HostTest.W, y = random.nextFloat() * HostTest.H;
        int[] actions = {QuendrelNative.TOUCH_DOWN, QuendrelNative.TOUCH_MOVE,
            QuendrelNative.TOUCH_MOVE, QuendrelNative.TOUCH_UP, QuendrelNative.TOUCH_CANCEL, 5, 6};
        QuendrelNative.touch(actions[random.nextInt(actions.length)], finger, x, y);
        if (i % 40 == 0) pause();  // a fast finger gives a few hundred events a second
      }
    }));
    threads.add(new Thread(() -> {
      for (int i = 0; i < 100; i++) {
        AndroidJNI.ScaleMyView(i % 3 == 0 ? "abc" : "91");
        AndroidJNI.isAdColonyAdAvailable();
        AndroidJNI.AdColonyVideoShown();
        AndroidJNI.saveShareCallback();
        if (i % 20 == 0) {
          QuendrelNative.pause();
          QuendrelNative.resume();
        }
        pause();
      }
    }));
    threads.add(new Thread(() -> {
      for (int i = 0; i < 20; i++) {
        String file = work.resolve("thread-" + (i % 2) + ".png").toString();
        (QuendrelNative.snapshot(file) ? shots : failedShots).incrementAndGet();
      }
    }));
    for (Thread t : threads) t.start();
    Thread watcher = new Thread(() -> {
      for (Thread t : threads) {
        try {
          t.join();
        } catch (InterruptedException e) {
          return;
        }
      }
      done.set(true);
    });
    watcher.start();
    int frames = 0;
    while (!done.get()) {
      HostTest.frames(1);
      frames++;
    }
    watcher.join();
    HostTest.frames(2);
    test.check(shots.get() == 20 && failedShots.get() == 0,
        "20 snapshots from another thread while " + frames + " frames ran: "
            + shots.get() + " taken, " + failedShots.get() + " not");
    HostTest.Shot last = test.shot("after-threads");
    test.check(last != null, "the game still draws after the threads");
  }

  private static void pause() {
    try {
      Thread.sleep(1);
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
    }
  }

  // No frame comes: a snapshot from another thread gives up and says so.
  private static void snapshotWithoutFrames(HostTest test, Path work) throws InterruptedException {
    boolean[] taken = {true};
    long begun = System.nanoTime();
    Thread other = new Thread(
        () -> taken[0] = QuendrelNative.snapshot(work.resolve("no-frame.png").toString()));
    other.start();
    other.join();
    double seconds = (System.nanoTime() - begun) / 1e9;
    test.check(!taken[0] && seconds < 8,
        "without frames a snapshot from another thread gives up (after " + seconds + " s)");
    HostTest.frames(1);
  }
}
