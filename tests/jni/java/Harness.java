package harness;

import java.lang.reflect.Array;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;
import java.util.stream.Collectors;

/** `Harness LIBRARY` checks the exports of the game's library; `Harness LIBRARY TEST` runs a test of JniTest.cpp. */
public final class Harness {
    private static final String APP = "com.brightpan.simmerstreet.";
    private static final String TOOLS = "com.gladecraft.tools.";
    private static final String[] CLASSES_WITH_CALLBACKS = {APP + "Platform", APP + "HTTPRequest", APP + "GameActivity",
        APP + "SharingController", TOOLS + "FacebookManager", TOOLS + "FANWrapper"};

    private static final Map<String, Method> callbacks = new HashMap<>();
    private static final StringBuilder calls = new StringBuilder();

    private static native boolean runTest(String name);

    public static void main(String[] arguments) throws Exception {
        for (String name : CLASSES_WITH_CALLBACKS) {
            for (Method method : Class.forName(name).getDeclaredMethods()) {
                method.setAccessible(true);
                if (Modifier.isNative(method.getModifiers()))
                    callbacks.put(method.getName(), method);
            }
        }
        System.load(arguments[0]);
        System.exit((arguments.length > 1 ? runTest(arguments[1]) : everyCallbackLinks()) ? 0 : 1);
    }

    /** Also shows that each one survives nulls and ids that nobody waits for, and that the way back to Java is open. */
    private static boolean everyCallbackLinks() throws Exception {
        for (Method method : callbacks.values())
            method.invoke(null, Arrays.stream(method.getParameterTypes()).map(Harness::zeroOf).toArray());
        return callbacks.size() == 15 && takeCalls().contains("FANWrapper.loadInterstitial");
    }

    private static Object zeroOf(Class<?> type) { return Array.get(Array.newInstance(type, 1), 0); }

    /** Writes a call down the way the recording host does. */
    public static void note(String method, Object... arguments) {
        String owner = new Throwable().getStackTrace()[1].getClassName();
        calls.append(calls.length() > 0 ? "; " : "").append(owner.substring(owner.lastIndexOf('.') + 1));
        calls.append('.').append(method).append('(').append(describeAll(arguments)).append(')');
    }

    private static String describeAll(Object[] values) {
        return Arrays.stream(values).map(Harness::describe).collect(Collectors.joining(", "));
    }

    private static String describe(Object value) {
        if (value instanceof byte[])
            return "<" + ((byte[]) value).length + " bytes>";
        if (value instanceof String[])
            return "[" + describeAll((String[]) value) + "]";
        return value instanceof String ? "\"" + value + "\"" : String.valueOf(value);
    }

    // What the tests call.

    static String takeCalls() {
        String text = calls.toString();
        calls.setLength(0);
        return text;
    }

    static String unitsOf(String text) {
        return text.chars().mapToObj(Integer::toHexString).collect(Collectors.joining(" "));
    }

    static String bytesOf(byte[] bytes) { return Arrays.toString(bytes); }
    static int lengthOf(String[] texts) { return texts.length; }
    static String loneSurrogates() { return "a\udc00\ud83d\ude00\ud800"; }
    static String nothing() { return null; }
    static String fail() { throw new IllegalStateException("thrown on purpose"); }

    static void callBack(String name) throws Exception { answer(name); }

    static String serverUrl() throws Exception {
        return new String((byte[]) answer("getServerURL"), StandardCharsets.UTF_8);
    }

    static void answerHttpRequests() throws Exception {
        answer("sendResponse", null, 2, 1);
        answer("sendResponse", new byte[] {'o', 'k'}, 0, 0);
        answer("sendLoadResponse", new byte[] {'p', 'n', 'g'}, 0);
    }

    static void answerSocialRequests() throws Exception {
        answer("executeBooleanCallback", 0, true);
        answer("executeStringCallback", 1, "Zo\u00eb");
        answer("executeGetFriendsCallback", true, list("1", "2", "3"), list("Ann", null), 2);
        answer("executeGetFriendsDetailsCallback", true, list("4"), list("Dan"), 3);
        answer("executeRequestRecipients", false, list("5", "6"), 4);
        answer("executeGetRequestsCallback", list("request"), list("sender"), list("detail"), list("key"));
    }

    private static String[] list(String... texts) { return texts; }

    private static Object answer(String name, Object... arguments) throws Exception {
        return callbacks.get(name).invoke(null, arguments);
    }
}
