package android.view;

import com.meadowhive.engine.Player;

/** Test stand-in for the player view's haptic feedback. */
public class View {
    public boolean performHapticFeedback(int feedbackConstant) {
        Player.record("performHapticFeedback(" + feedbackConstant + ")");
        return feedbackConstant == HapticFeedbackConstants.VIRTUAL_KEY;
    }
}
