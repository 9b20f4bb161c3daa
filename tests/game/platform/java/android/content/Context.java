package android.content;

import android.os.Vibrator;
import com.meadowhive.engine.Player;

/** Test stand-in: the system services the game reaches, the vibrator among them. */
public class Context {
    public static final String VIBRATOR_SERVICE = "vibrator";
    private final Vibrator vibrator = new Vibrator();

    public Object getSystemService(String name) {
        Player.record("getSystemService(" + name + ")");
        return VIBRATOR_SERVICE.equals(name) ? vibrator : null;
    }

    public Context getApplicationContext() {
        Player.record("getApplicationContext()");
        return this;
    }
}
