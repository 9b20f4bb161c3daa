package android.app;

import android.content.Context;
import android.view.View;

/** Test stand-in for the running activity, with the view the game draws into. */
public class Activity extends Context {
    public View playerView = new View();
}
