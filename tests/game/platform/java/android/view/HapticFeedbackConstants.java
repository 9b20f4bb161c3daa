package android.view;

/** Test stand-in: the feedback constant the game reads (Android's value). */
public class HapticFeedbackConstants {
    public static final int VIRTUAL_KEY = 1;
}
