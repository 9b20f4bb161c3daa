package android.os;

import com.meadowhive.engine.Player;
import java.util.Arrays;

/** Test stand-in for the vibrator service: records what it is asked to do. */
public class Vibrator {
    /** Whether the device has a vibrator (tests switch it). */
    public static volatile boolean present = true;

    public void vibrate(long milliseconds) {
        Player.record("vibrate(" + milliseconds + ")");
    }

    public void vibrate(long[] pattern, int repeat) {
        Player.record("vibrate(" + Arrays.toString(pattern) + ", " + repeat + ")");
    }

    public void cancel() {
        Player.record("cancel()");
    }

    public boolean hasVibrator() {
        Player.record("hasVibrator()");
        return present;
    }

    /** A method that fails, for the bridge's error path. */
    public void broken() {
        throw new IllegalStateException("vibrator is broken");
    }
}
